#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace spulora {

// The options for scripts, which run without a window and need no display:
//   spulora --export csv|html COLLECTION.VDB OUT   writes the collection's films to OUT
//   spulora --import IN.csv COLLECTION.VDB         adds the films of IN.csv to the collection
//                                                  file (created when missing), saved safely
//   spulora --help                                 lists the options
// The arguments follow the program's name. Nothing when the first one is no option: the
// program then starts its window as always (with the file named first). Otherwise the exit
// status: 0 on success, 1 when the work failed, 2 for wrong arguments, with one line on
// `err` saying why; the import's report goes to `err` as well. Texts are UTF-8.
std::optional<int> runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

}  // namespace spulora
