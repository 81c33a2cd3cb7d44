/*
 * Decodes PNG, JPEG and BMP files into RGBA pictures and writes pictures as PNG. LoadPictureFile
 * chooses the decoder, from the first bytes of the file unless the caller already says JPEG. Each
 * decoder passes the size in the header to CheckPictureSize before it allocates pixels. It then
 * fills a local picture and moves it to the result only at the end, so a failed load leaves the
 * caller's picture as it was and puts the reason in the error string.
 */
#include "render/PictureFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

#include "core/BinaryIO.h"

namespace {
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Mgr has to stay the first member: libjpeg knows only the address of Mgr, and JpegErrorExit casts
// it back to the whole struct.
struct JpegError {
    jpeg_error_mgr Mgr;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

// libjpeg expects this handler not to return, and its default one ends the process. The message is
// formatted first, while the decoder state still exists, then control jumps back to the setjmp in
// LoadJpeg.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->Message);
    std::longjmp(err->Jump, 1);
}

// Swallows the warnings and trace messages that libjpeg would otherwise print to stderr.
void JpegSilence(j_common_ptr, int) {}
}  // namespace

// Returns an empty string for an acceptable size, else the reason. The 64-bit parameters take the
// unsigned sizes of libpng and libjpeg, and the BMP height after its sign change, without
// wrapping.
std::string CheckPictureSize(long long w, long long h, const TPictureBounds& b) {
    const std::string size = std::to_string(w) + " x " + std::to_string(h);
    if (w <= 0 || h <= 0) return "bad picture size " + size;
    // An ExactWidth above 0 switches on the exact test, where both sides must match; the maximum
    // below is tested as well.
    if (b.ExactWidth > 0 && (w != b.ExactWidth || h != b.ExactHeight))
        return "the picture is " + size + ", not " + std::to_string(b.ExactWidth) + " x " + std::to_string(b.ExactHeight);
    if (w > b.MaxWidth || h > b.MaxHeight)
        return "the picture is " + size + ", larger than " + std::to_string(b.MaxWidth) + " x " +
               std::to_string(b.MaxHeight);
    return "";
}

bool LoadPictureFile(const std::string& path, bool isJpeg, TPicture& out, std::string& error,
                     const TPictureBounds& bounds) {
    // No look at the contents here: a file that is no JPEG fails inside LoadJpeg with libjpeg's
    // own message.
    if (isJpeg) return LoadJpeg(path, out, error, bounds);
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        error = "cannot open the file";
        return false;
    }
    unsigned char sig[8] = {};
    const std::size_t n = std::fread(sig, 1, sizeof sig, f.get());
    // Closed before the decoders open the file again by its path. The tests on n keep a very short
    // file from matching on the zeros that fill sig.
    f.reset();
    if (n >= 8 && png_sig_cmp(sig, 0, 8) == 0) return LoadPng(path, out, error, bounds);
    if (n >= 2 && sig[0] == 'B' && sig[1] == 'M') return LoadBmp(path, out, error, bounds);
    if (n >= 3 && sig[0] == 0xFF && sig[1] == 0xD8 && sig[2] == 0xFF) return LoadJpeg(path, out, error, bounds);
    error = "not a PNG, BMP or JPEG picture";
    return false;
}

bool LoadPng(const std::string& path, TPicture& out, std::string& error, const TPictureBounds& bounds) {
    png_image image;
    // libpng's simplified API wants the struct zeroed and the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    // Makes libpng convert palette, grey and 16-bit pictures to the four 8-bit channels of
    // TPicture.
    image.format = PNG_FORMAT_RGBA;
    error = CheckPictureSize(image.width, image.height, bounds);
    if (!error.empty()) {
        // After a successful begin the image holds read state, which must be freed when the pixels
        // are not read.
        png_image_free(&image);
        return false;
    }
    TPicture pic;
    pic.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, pic.Pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out = std::move(pic);
    return true;
}

bool LoadJpeg(const std::string& path, TPicture& out, std::string& error, const TPictureBounds& bounds) {
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        error = "cannot open the file";
        return false;
    }
    jpeg_decompress_struct cinfo;
    JpegError jerr;
    cinfo.err = jpeg_std_error(&jerr.Mgr);
    jerr.Mgr.error_exit = JpegErrorExit;
    jerr.Mgr.emit_message = JpegSilence;
    // Both are made before setjmp, because a longjmp that skips the destructor of an object made
    // after it is undefined behaviour.
    TPicture pic;
    std::vector<unsigned char> row;
    // The direct call returns 0 and decoding goes on; an error in a later libjpeg call comes back
    // here with 1.
    if (setjmp(jerr.Jump)) {
        jpeg_destroy_decompress(&cinfo);
        error = jerr.Message;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f.get());
    jpeg_read_header(&cinfo, TRUE);
    // Judged from the header: a small file claiming a huge picture is refused at once.
    error = CheckPictureSize(cinfo.image_width, cinfo.image_height, bounds);
    if (!error.empty()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Must be set between reading the header and starting to decompress; the header read fills in
    // a default that this replaces.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    // The row buffer and the copy loop count on three bytes per pixel and on the size that was
    // checked.
    if (cinfo.output_components != 3 || cinfo.output_width != cinfo.image_width ||
        cinfo.output_height != cinfo.image_height) {
        jpeg_destroy_decompress(&cinfo);
        error = "unsupported JPEG layout";
        return false;
    }
    pic.Resize(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    row.resize(static_cast<std::size_t>(cinfo.output_width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rp = row.data();
        // Taken before the read, which advances output_scanline.
        const int y = static_cast<int>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &rp, 1);
        std::uint8_t* dst = pic.At(0, y);
        for (int x = 0; x < pic.Width; ++x) {
            dst[x * 4 + 0] = row[x * 3 + 0];
            dst[x * 4 + 1] = row[x * 3 + 1];
            dst[x * 4 + 2] = row[x * 3 + 2];
            // JPEG has no alpha, so every pixel is opaque.
            dst[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out = std::move(pic);
    return true;
}

bool LoadBmp(const std::string& path, TPicture& out, std::string& error, const TPictureBounds& bounds) {
    TBytes data;
    if (!ReadFileBytes(path, data)) {
        error = "cannot read the file";
        return false;
    }
    // 54 bytes are the 14-byte file header and a 40-byte info header, which hold all the fields
    // read below.
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') {
        error = "not a BMP file";
        return false;
    }
    const TByteReader r(data);
    const std::int32_t offset = r.I32(10);
    const std::int64_t wide = r.I32(18);
    std::int64_t high = r.I32(22);  // negative: rows top-down (64 bits: -2^31 turns positive)
    const int bpp = r.U8(28) | (r.U8(29) << 8);
    const std::int32_t compression = r.I32(30);
    const bool topDown = high < 0;
    // The sign only tells the row order, so it is kept in topDown and the size is checked as a
    // positive number.
    if (topDown) high = -high;
    if ((bpp != 24 && bpp != 32) || (compression != 0 && !(compression == 3 && bpp == 32))) {
        error = "only uncompressed 24-bit and 32-bit BMP files are read";
        return false;
    }
    error = CheckPictureSize(wide, high, bounds);
    if (!error.empty()) return false;
    const int width = static_cast<int>(wide);
    const int height = static_cast<int>(high);
    // 24-bit rows are padded to a multiple of four bytes, so 5 pixels take 16 bytes; 32-bit rows
    // need no padding.
    const std::size_t rowBytes = bpp == 24 ? ((static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3})
                                           : static_cast<std::size_t>(width) * 4;
    // Covers all rows at once, so the pixel loop needs no checks of its own: 5 x 2 pixels of 24
    // bits at offset 54 need 54 + 2 * 16 = 86 bytes. The sign is tested before the cast, which
    // would turn a negative offset into a huge one.
    if (offset < 0 || static_cast<std::size_t>(offset) + rowBytes * static_cast<std::size_t>(height) > data.size()) {
        error = "the BMP file is cut short";
        return false;
    }
    TPicture pic;
    pic.Resize(width, height);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows stored bottom-up are read from the last one back, as TPicture begins with the top
        // row.
        const std::uint8_t* src = data.data() + offset + rowBytes * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        std::uint8_t* dst = pic.At(0, y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = src + x * (bpp / 8);
            // The file holds blue, green, red, so the outer two change places.
            dst[x * 4 + 0] = p[2];
            dst[x * 4 + 1] = p[1];
            dst[x * 4 + 2] = p[0];
            dst[x * 4 + 3] = bpp == 32 ? p[3] : 255;
            if (bpp == 32 && p[3] != 0) anyAlpha = true;
        }
    }
    // A 32-bit BMP whose fourth bytes are all zero carries no alpha: it is opaque.
    if (bpp == 32 && !anyAlpha)
        for (std::size_t i = 3; i < pic.Pixels.size(); i += 4) pic.Pixels[i] = 255;
    out = std::move(pic);
    return true;
}

bool SavePicturePng(const TPicture& picture, const std::string& path) {
    if (picture.Empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width);
    image.height = static_cast<png_uint_32>(picture.Height);
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that rows follow each other without padding, as TPicture
    // stores them.
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, picture.Pixels.data(), 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}
