#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A change to the preference store after which it still opens but every write fails, and what the game says of it.
struct WrongShape {
    std::string sql;
    std::string why;
};

/// An extra column that must be filled, a trigger that refuses every write, a view in place of the table.
std::vector<WrongShape> WrongShapes();

/// Runs SQL on a store while the game has it closed. The test fails if the SQL does.
void RunSql(const std::filesystem::path& store, const std::string& statements);
