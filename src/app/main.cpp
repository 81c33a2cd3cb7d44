// Program entry. The app shell (the main form, scenes and the harness) grows here.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quintavo %s\n", QUINTAVO_VERSION);
            return 0;
        }
    }
    std::fprintf(stderr, "quintavo: the app shell is not built yet\n");
    return 1;
}
