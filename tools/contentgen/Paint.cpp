/*
 * Pairs a cairo image surface with its drawing context and writes the pixels out, as PNG through
 * cairo or as JPEG through libjpeg. Both savers flush first, so that pending drawing has reached
 * the pixel memory before it is read. JPEG keeps no alpha, so see-through areas come out darker
 * there.
 */
#include "Paint.h"

#include <jpeglib.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

Surface::Surface(int w, int h) : W(w), H(h) {
    S = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    C = cairo_create(S);
}

Surface::~Surface() {
    cairo_destroy(C);
    cairo_surface_destroy(S);
}

void SavePng(const Surface& s, const std::filesystem::path& file) {
    cairo_surface_flush(s.S);
    if (cairo_surface_write_to_png(s.S, file.string().c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

void SaveJpeg(const Surface& s, const std::filesystem::path& file, int quality) {
    cairo_surface_flush(s.S);
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file.string());
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(s.W);
    cinfo.image_height = static_cast<JDIMENSION>(s.H);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const unsigned char* data = cairo_image_surface_get_data(s.S);
    const int stride = cairo_image_surface_get_stride(s.S);
    std::vector<unsigned char> row(static_cast<std::size_t>(s.W) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline moves on with the rows written, so it both ends the loop and picks the
        // source row; the stride may be wider than W * 4. ARGB32 is a native-endian word, so the
        // shifts find the channels in either byte order: half-transparent red, 0x80800000, is
        // written as 128, 0, 0.
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + cinfo.next_scanline * stride);
        for (int x = 0; x < s.W; ++x) {
            const std::uint32_t p = px[x];  // premultiplied ARGB; composited over black
            row[x * 3 + 0] = static_cast<unsigned char>((p >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<unsigned char>(p & 0xFF);
        }
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
}
