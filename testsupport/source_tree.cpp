#include "testsupport/source_tree.h"

#include <algorithm>
#include <string>

namespace testsupport {

namespace fs = std::filesystem;

std::vector<fs::path> source_files(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (name[0] == '.' || name == "build" || name.rfind("build-", 0) == 0)
                it.disable_recursion_pending();
            continue;
        }
        const fs::path ext = it->path().extension();
        if (ext == ".cpp" || ext == ".h") files.push_back(fs::relative(it->path(), root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace testsupport
