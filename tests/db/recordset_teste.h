// The small table the recordset tests share: its fixture and the check of an error number.
#pragma once

#include "platform/db/db.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace trelvanto::db::teste {

using trelvanto::testing::TempFolder;

// Expects `f` to raise a database error with number `n`.
inline void ExpectError(int n, const std::function<void()>& f) {
    try {
        f();
        ADD_FAILURE() << "expected error " << n;
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), n) << e.what();
    }
}

// A small table shaped like the program's: a counter, a 10-character name, a double, a flag,
// a date and a 32-bit integer.
class Db : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir / "t.db";
        db = DBEngine::CreateDatabase(file);
        db.Execute(
            "CREATE TABLE [T] ([Codigo] INTEGER PRIMARY KEY AUTOINCREMENT,[Nome] TEXT(10) COLLATE NOCASE,"
            "[Valor] DOUBLE,[Marca] BIT NOT NULL DEFAULT 0,[Data] DATETIME,[N] INTEGER)");
    }
    std::int64_t Add(const std::string& nome, double valor = 0) {
        Recordset rs = db.OpenRecordset("T");
        rs.AddNew();
        rs["Nome"] = nome;
        rs["Valor"] = valor;
        const auto key = rs.Update();
        rs.Close();
        return key;
    }
    TempFolder dir;
    std::string file;
    Database db;
};

}  // namespace trelvanto::db::teste
