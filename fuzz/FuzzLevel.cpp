// Level files and their text form: any bytes are refused with a reason or give a record the
// checks accept, and an accepted record survives writing and reading back. (The text form is
// the authoring form of the content: it need not hold every byte a binary record can.)
#include <cstdint>
#include <stdexcept>
#include <string>

#include "board/LevelRecord.h"
#include "board/LevelSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TBytes bytes(data, data + size);
    if (bytes.size() >= LevelRecordSize) {
        const TLevelRecord rec = DecodeLevelRecord(bytes);
        if (CheckLevelRecord(rec).empty()) {
            const TLevelRecord again = DecodeLevelRecord(EncodeLevelRecord(rec));
            if (!(again == rec)) __builtin_trap();
            FormatLevelSource(rec, "fuzz");
        }
    }
    TLevelRecord rec;
    std::string error;
    if (!ParseLevelSource(std::string(reinterpret_cast<const char*>(data), size), rec, error) && error.empty())
        __builtin_trap();  // every refusal says why
    return 0;
}
