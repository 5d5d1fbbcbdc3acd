/*
 * Supplies SQL that spoils a preference store in three ways, and runs such SQL directly through
 * SQLite, apart from the game's own storage code.
 */
#include "support/StoreShapes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

std::vector<WrongShape> WrongShapes() {
    const auto moved = [](const std::string& columns) {
        // Copies the rows before dropping the table, so the old preferences survive the change of
        // shape.
        return "INSERT INTO other SELECT " + columns + " FROM preferences; DROP TABLE preferences;";
    };
    // The rows moved get 0 in the extra column; a later insert that leaves it out breaks NOT NULL.
    return {{"CREATE TABLE other (key TEXT PRIMARY KEY, value, extra NOT NULL) WITHOUT ROWID;" +
                 moved("key, value, 0") + "ALTER TABLE other RENAME TO preferences",
             "its table has another shape"},
            {"CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END",
             "it has a trigger on its table"},
            {"CREATE TABLE other (key, value);" + moved("*") + "CREATE VIEW preferences AS SELECT * FROM other",
             "its table is a view"}};
}

void RunSql(const std::filesystem::path& store, const std::string& statements) {
    sqlite3* database = nullptr;
    sqlite3_open(store.c_str(), &database);
    char* error = nullptr;
    sqlite3_exec(database, statements.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(database);
}
