// Rows of the text screen as a dump holds them (UTF-8, a double-width character once for
// its two cells), read by screen column.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The text of `row` from screen column `col` on, for `n` columns; a double-width
// character counts two columns and is taken when it starts inside the span.
std::string columns(const std::string& row, int col, int n);
// The same with the trailing blanks taken away.
std::string trimmed(const std::string& row, int col, int n);

// The rows of a dump file, 25 of them (missing rows empty); a test failure when the file
// is not there.
std::vector<std::string> dump_rows(const std::filesystem::path& file);

}  // namespace testsupport
