#pragma once
// The database's text order: letter case and accents do not count ("ÁGUA", "água" and "Agua"
// are equal and sort together), the way the general sort order of the original files did.
// Every connection registers it in place of SQLite's ASCII-only NOCASE, which the schema's
// text fields declare, and replaces LIKE with a matcher that folds the same way.
#include <string>
#include <string_view>

namespace trelvanto::db {

// The folded form of a UTF-8 text: lower case, accents and other diacritics dropped, the
// ligatures and sharp s spelt out ("Æ" -> "ae", "ß" -> "ss"). Bytes that are not valid UTF-8 are
// read as Latin-1 characters.
std::string Fold(std::string_view text);

// <0, 0, >0 as a and b compare in the database's order.
int CompareText(std::string_view a, std::string_view b);

// SQL LIKE in the database's order: "%" any run, "_" one character, `escape` (0: none) makes the
// next pattern character literal.
bool Like(std::string_view pattern, std::string_view text, char32_t escape = 0);

}  // namespace trelvanto::db
