// The calculation engine library. Its rules live in the files beside this one.
