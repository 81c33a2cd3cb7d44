#include "Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace synth {

namespace {
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Saw(double phase, double dt) {
    const double p = phase - std::floor(phase);
    return 2.0 * p - 1.0 - PolyBlep(p, dt);
}

double Pulse(double phase, double dt, double width) {
    const double p = phase - std::floor(phase);
    double v = p < width ? 1.0 : -1.0;
    v += PolyBlep(p, dt);
    double q = p - width;
    q -= std::floor(q);
    v -= PolyBlep(q, dt);
    return v;
}

double Adsr(double t, double attack, double decay, double sustain, double release, double held) {
    if (t < 0) return 0.0;
    auto level = [&](double u) {
        if (u < attack) return Ramp(u, attack);
        u -= attack;
        return sustain + (1.0 - sustain) * std::exp(-u / std::max(decay, 1e-4));
    };
    if (t < held) return level(t);
    return level(held) * std::exp(-(t - held) / std::max(release, 1e-4));
}

double Ramp(double t, double len) {
    if (t <= 0) return 0.0;
    if (t >= len) return 1.0;
    return 0.5 - 0.5 * std::cos(Pi * t / len);
}

void Svf::Process(double x, double cutoff, double damping) {
    const double f = 2.0 * std::sin(Pi * std::min(cutoff, Rate / 6.5) / Rate);
    Low += f * Band;
    High = x - Low - damping * Band;
    Band += f * High;
}

double OnePole::LowPass(double x, double cutoff) {
    const double a = 1.0 - std::exp(-TwoPi * cutoff / Rate);
    Z += a * (x - Z);
    return Z;
}

Reverb::Reverb(double roomSize, double damping)
    : FFeedback(static_cast<float>(0.7 + 0.28 * roomSize)), FDamp(static_cast<float>(damping)) {
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int aps[] = {556, 441, 341, 225};
    for (int c : combs) {
        FCombL.push_back({std::vector<float>(c, 0.0f), 0, 0});
        FCombR.push_back({std::vector<float>(c + 23, 0.0f), 0, 0});
    }
    for (int a : aps) {
        FApL.push_back({std::vector<float>(a, 0.0f), 0});
        FApR.push_back({std::vector<float>(a + 23, 0.0f), 0});
    }
}

void Reverb::Process(float inL, float inR, float& outL, float& outR) {
    const float input = (inL + inR) * 0.015f;
    auto run = [&](std::vector<Comb>& combs, std::vector<Allpass>& aps) {
        float out = 0;
        for (auto& c : combs) {
            const float y = c.Buf[c.Pos];
            c.Store = y * (1.0f - FDamp) + c.Store * FDamp;
            c.Buf[c.Pos] = input + c.Store * FFeedback;
            if (++c.Pos == c.Buf.size()) c.Pos = 0;
            out += y;
        }
        for (auto& a : aps) {
            const float b = a.Buf[a.Pos];
            a.Buf[a.Pos] = out + b * 0.5f;
            out = b - out;
            if (++a.Pos == a.Buf.size()) a.Pos = 0;
        }
        return out;
    };
    outL = run(FCombL, FApL);
    outR = run(FCombR, FApR);
}

double Peak(const Mono& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double Peak(const Stereo& s) { return std::max(Peak(s.L), Peak(s.R)); }

namespace {
double LoudestRmsOf(const Mono& a, const Mono* b) {
    const std::size_t w = std::max<std::size_t>(1, std::min(Samples(0.05), a.size()));
    double best = 0, sum = 0;
    auto energy = [&](std::size_t i) {
        double e = static_cast<double>(a[i]) * a[i];
        if (b) e = 0.5 * (e + static_cast<double>((*b)[i]) * (*b)[i]);
        return e;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += energy(i);
        if (i >= w) sum -= energy(i - w);
        if (i + 1 >= w) best = std::max(best, sum / static_cast<double>(w));
    }
    return std::sqrt(std::max(best, 0.0));
}
}  // namespace

double LoudestRms(const Mono& s) { return LoudestRmsOf(s, nullptr); }
double LoudestRms(const Stereo& s) { return LoudestRmsOf(s.L, &s.R); }

void Normalize(Mono& s, double rmsDb, double peakDb) {
    const double rms = LoudestRms(s), peak = Peak(s);
    if (peak <= 0) return;
    const double gain = std::min(Db(rmsDb) / std::max(rms, 1e-9), Db(peakDb) / peak);
    for (float& v : s) v = static_cast<float>(v * gain);
}

void Normalize(Stereo& s, double rmsDb, double peakDb) {
    const double rms = LoudestRms(s), peak = Peak(s);
    if (peak <= 0) return;
    const double gain = std::min(Db(rmsDb) / std::max(rms, 1e-9), Db(peakDb) / peak);
    for (float& v : s.L) v = static_cast<float>(v * gain);
    for (float& v : s.R) v = static_cast<float>(v * gain);
}

void FadeEnds(Mono& s, double inSeconds, double outSeconds) {
    const std::size_t n = s.size();
    const std::size_t fi = std::min(n, Samples(inSeconds)), fo = std::min(n, Samples(outSeconds));
    for (std::size_t i = 0; i < fi; ++i) s[i] = static_cast<float>(s[i] * Ramp(static_cast<double>(i), static_cast<double>(fi)));
    for (std::size_t i = 0; i < fo; ++i)
        s[n - 1 - i] = static_cast<float>(s[n - 1 - i] * Ramp(static_cast<double>(i), static_cast<double>(fo)));
}

void RemoveDc(Mono& s) {
    OnePole lp;
    for (float& v : s) v = static_cast<float>(v - lp.LowPass(v, 20.0));
}

namespace {

int SerialOf(const std::filesystem::path& file) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : file.filename().string()) h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

void Encode(const std::filesystem::path& file, const float* const* channels, int channelCount, std::size_t frames,
            float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channelCount, Rate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder set-up failed for " + file.filename().string());
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "quintavo contentgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, SerialOf(file));

    const std::filesystem::path tmp = file.string() + ".tmp";
    std::FILE* out = std::fopen(tmp.string().c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.filename().string());
    bool ok = true;
    auto write = [&](const ogg_page& og) {
        ok = ok && std::fwrite(og.header, 1, og.header_len, out) == static_cast<std::size_t>(og.header_len);
        ok = ok && std::fwrite(og.body, 1, og.body_len, out) == static_cast<std::size_t>(og.body_len);
    };

    ogg_packet header, headerComm, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) write(og);

    const std::size_t block = 1024;
    std::size_t pos = 0;
    bool eos = false;
    while (!eos) {
        const std::size_t n = std::min(block, frames - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (int c = 0; c < channelCount; ++c) std::copy(channels[c] + pos, channels[c] + pos + n, buf[c]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    write(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    ok = std::fclose(out) == 0 && ok;
    if (!ok) throw std::runtime_error("writing " + file.filename().string() + " failed");
    std::filesystem::rename(tmp, file);
}

}  // namespace

void WriteOgg(const std::filesystem::path& file, const Mono& mono, float quality) {
    const float* ch[1] = {mono.data()};
    Encode(file, ch, 1, mono.size(), quality);
}

void WriteOgg(const std::filesystem::path& file, const Stereo& stereo, float quality) {
    const float* ch[2] = {stereo.L.data(), stereo.R.data()};
    Encode(file, ch, 2, stereo.Frames(), quality);
}

}  // namespace synth
