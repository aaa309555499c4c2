#pragma once
// Every failing call of the database layer throws db::Error, which carries an error number in
// the engine's numbering (3021 no current record, 3024 file not found, 3049 damaged file, ...)
// and a Portuguese description fit for the error box.
#include <stdexcept>
#include <string>

namespace trelvanto::db {

class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description);
    int Number() const noexcept { return number_; }
    std::string Description() const { return what(); }

private:
    int number_;
};

// The program's own texts for the errors a user may meet on a file (damaged, locked, read-only,
// a full disk...), by error number, from its language files; an empty text, or none set (a
// tool, a test), leaves the layer's Portuguese description. Set once, before the first call.
void DefinirTextosErro(std::string (*texto)(int number));

// The numbers this layer raises.
namespace err {
constexpr int Overflow = 6;                // a number does not fit the field's integer type
constexpr int Other = 3000;                // anything the engine reports that has no number below
constexpr int InvalidArgument = 3001;      // a position or an argument out of range
constexpr int UpdateWithoutEdit = 3020;    // Update, CancelUpdate or a field write without AddNew/Edit
constexpr int NoCurrentRecord = 3021;      // no current row (BOF, EOF, empty, after a failed move)
constexpr int Duplicate = 3022;            // a unique key refused the row
constexpr int FileNotFound = 3024;         // the database file does not exist
constexpr int DiskFull = 3026;             // the disk has no room for what is written
constexpr int ReadOnly = 3027;             // the recordset or the file cannot be written
constexpr int NoTransaction = 3034;        // CommitTrans/Rollback without BeginTrans
constexpr int DiskOrNetwork = 3043;        // disk or network error, an unreachable folder
constexpr int Damaged = 3049;              // not a database file, or a damaged one
constexpr int UnknownName = 3061;          // a statement names a column that does not exist
constexpr int SelectInExecute = 3065;      // Execute was given a statement that returns rows
constexpr int UnknownFieldInCriteria = 3070;  // a find criterion names an unknown field
constexpr int Syntax = 3075;               // a statement or criterion that does not parse
constexpr int TableNotFound = 3078;        // a statement or a table-type recordset names no table
constexpr int InvalidBookmark = 3159;
constexpr int FieldTooSmall = 3163;        // a text longer than the field's declared width
constexpr int FieldNotUpdatable = 3164;    // a counter or a computed column was assigned
constexpr int RecordDeleted = 3167;        // the current row has been deleted
constexpr int DatabaseExists = 3204;       // CreateDatabase on a path that exists
constexpr int InvalidOperation = 3219;     // e.g. a table-type recordset on a statement
constexpr int Locked = 3260;               // another process holds the file locked
constexpr int ItemNotFound = 3265;         // Fields(name) with a name the recordset lacks
constexpr int NullNotAllowed = 3314;       // a required (yes/no) field was given Null
constexpr int ObjectClosed = 3420;         // the database or recordset has been closed
constexpr int ConversionError = 3421;      // a value that cannot become the field's type
}  // namespace err

}  // namespace trelvanto::db
