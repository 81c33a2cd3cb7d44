// Commands of the tool besides generation (decoding files back to sources and the like).
// Each returns handled = true when it recognised its command.
#include <string>

#include "Registry.h"

int RunExtraCommand(int argc, char** argv, bool& handled) {
    handled = false;
    return 0;
}
