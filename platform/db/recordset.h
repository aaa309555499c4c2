#pragma once
// A cursor over the rows of a table or of a SELECT, in the vocabulary of the data-access
// objects the program was written against.
//
// Kinds:
//   dbOpenTable    - every row of one table, in the order rows were added; updatable.
//   dbOpenDynaset  - the rows a SELECT found when it was opened, plus the rows added through it
//                    and less the rows deleted through it; the values are always those in the
//                    file now. Updatable when the SELECT reads one table (no join, grouping or
//                    DISTINCT); read-only otherwise.
//   dbOpenSnapshot - a read-only copy of the rows and values at the time it was opened.
// The rows are found at the first use (and before this connection writes to their tables, so
// that they are those of the opening); values are read as they are asked for.
//
// A Recordset is a handle: copies refer to the same cursor (like an object variable), Clone()
// makes a second cursor over the same rows. RecordCount is always exact.
#include "platform/db/value.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelvanto::db {

enum RecordsetType : int { dbOpenDefault = 0, dbOpenTable = 1, dbOpenDynaset = 2, dbOpenSnapshot = 4 };
enum EditMode : int { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };

using Params = std::vector<Value>;

// Identifies one row of a recordset and of its clones.
struct Bookmark {
    std::int64_t id = 0;
    bool operator==(const Bookmark&) const = default;
};

class Recordset;
struct RecordsetImpl;

// One field of the current row (or of the row being added or edited). Reading gives the value;
// assigning needs AddNew or Edit first and checks the field's declared type and width at once.
class Field {
public:
    Field(std::shared_ptr<RecordsetImpl> rs, int index) : rs_(std::move(rs)), index_(index) {}

    std::string Name() const;
    Value GetValue() const;
    Value operator*() const { return GetValue(); }
    operator Value() const { return GetValue(); }
    Field& operator=(const Value& v);
    Field& operator=(const Field& other) { return *this = other.GetValue(); }
    // The declared width of a TEXT(n) field (0 for other types).
    int Size() const;

    bool IsNull() const { return GetValue().IsNull(); }
    std::int64_t AsLong() const { return GetValue().AsLong(); }
    std::int32_t AsInt() const { return GetValue().AsInt(); }
    double AsDouble() const { return GetValue().AsDouble(); }
    std::string AsText() const { return GetValue().AsText(); }
    bool AsBool() const { return GetValue().AsBool(); }
    std::int16_t AsFlag() const { return GetValue().AsFlag(); }

private:
    std::shared_ptr<RecordsetImpl> rs_;
    int index_;
};

class Recordset {
public:
    Recordset() = default;  // a handle to nothing: IsOpen() is false

    bool IsOpen() const;
    // The source it was opened on (table name or statement), as the Recordsets collection lists it.
    std::string Name() const;
    RecordsetType Type() const;
    bool Updatable() const;

    // Moving. Opening positions on the first row (BOF and EOF both true when empty).
    void MoveFirst();
    void MoveLast();
    void MoveNext();      // past the last row sets EOF; at EOF raises 3021
    void MovePrevious();  // before the first row sets BOF; at BOF raises 3021
    // BOF and EOF (spelt Bof/Eof: EOF is a macro of the C library).
    bool Bof() const;
    bool Eof() const;
    long RecordCount() const;
    long AbsolutePosition() const;  // 0-based place of the current row, -1 when there is none
    void SetAbsolutePosition(long position);
    Bookmark GetBookmark() const;
    void SetBookmark(Bookmark b);
    Bookmark LastModified() const;  // the row last added or changed through this cursor

    // Finding. `criteria` compares fields with values, e.g. "Nome = ?" or
    // "NomeViga = ? AND CodigoObra = ?", with = <> < <= > >= LIKE, IS [NOT] NULL, AND, OR, NOT
    // and parentheses; values are "?" (taken in order from `params`), numbers, 'text', TRUE
    // (-1), FALSE (0) and NULL. Fields may be named "Table.Field". Text compares in the
    // database's order. A failed find leaves the current row where it was and sets NoMatch.
    void FindFirst(std::string_view criteria, const Params& params = {});
    void FindLast(std::string_view criteria, const Params& params = {});
    void FindNext(std::string_view criteria, const Params& params = {});
    void FindPrevious(std::string_view criteria, const Params& params = {});
    // The same with a test written in C++ (the current row is the candidate while it runs).
    void FindFirst(const std::function<bool(const Recordset&)>& test);
    bool NoMatch() const;

    // A second cursor over the same rows, standing where this one stands.
    Recordset Clone() const;
    // Runs the source again (a fresh row set for this cursor) and moves to its first row.
    void Requery();

    // Changing.
    void AddNew();
    void Edit();
    // Writes the row begun by AddNew or Edit and returns its key (the new COUNTER value for a
    // new row). After AddNew the current row is again the one that was current before it.
    std::int64_t Update();
    void CancelUpdate();
    void Delete();  // the current row; afterwards there is no current row until a move
    EditMode GetEditMode() const;

    // Fields of the current row.
    Field Fields(std::string_view name) const;
    Field Fields(int index) const;
    Field operator[](std::string_view name) const { return Fields(name); }
    int FieldCount() const;
    std::vector<std::string> FieldNames() const;

    void Close();

    explicit Recordset(std::shared_ptr<RecordsetImpl> impl) : impl_(std::move(impl)) {}
    const std::shared_ptr<RecordsetImpl>& impl() const { return impl_; }
    bool operator==(const Recordset& o) const { return impl_ == o.impl_; }

private:
    RecordsetImpl& self() const;
    std::shared_ptr<RecordsetImpl> impl_;
};

}  // namespace trelvanto::db
