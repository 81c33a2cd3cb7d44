// The picture decoders (PNG, JPEG, BMP, told by their first bytes) on any file: a picture
// within its bounds, or a refusal with a reason.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/BinaryIO.h"
#include "render/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The decoders read files: each input is one, in memory-backed storage when there is some.
    static const std::string path = [] {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : P_tmpdir;
        return std::string(base) + "/quintavo-fuzz-picture-" + std::to_string(getpid());
    }();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    for (bool asJpeg : {false, true}) {
        TPicture pic;
        std::string error;
        const TPictureBounds bounds{1024, 1024, 0, 0};  // small enough to keep every run quick
        if (LoadPictureFile(path, asJpeg, pic, error, bounds)) {
            if (pic.Width <= 0 || pic.Height <= 0 || pic.Width > 1024 || pic.Height > 1024 ||
                pic.Pixels.size() != static_cast<std::size_t>(pic.Width) * static_cast<std::size_t>(pic.Height) * 4)
                __builtin_trap();
        } else if (error.empty()) {
            __builtin_trap();  // every refusal says why
        }
    }
    return 0;
}
