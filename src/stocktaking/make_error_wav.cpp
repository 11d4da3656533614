// Writes the scanner's error sound: a short two-tone beep, 16-bit mono PCM.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xFF);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make_error_wav OUT.wav\n", stderr);
        return 2;
    }
    constexpr int rate = 22050;
    constexpr double seconds = 0.25;
    const int samples = static_cast<int>(rate * seconds);
    std::vector<unsigned char> data;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        const double tone = t < seconds / 2 ? 880.0 : 660.0;
        // Short fades at both ends keep the speaker from clicking.
        const double fade = std::fmin(1.0, std::fmin(i, samples - i) / (rate * 0.01));
        const double v = std::sin(2 * M_PI * tone * t) * 0.4 * fade;
        put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)));
    }
    std::vector<unsigned char> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    put32(wav, 36 + std::uint32_t(data.size()));
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put32(wav, std::uint32_t(data.size()));
    wav.insert(wav.end(), data.begin(), data.end());
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(wav.data(), 1, wav.size(), f) != wav.size()) {
        std::perror(argv[1]);
        if (f)
            std::fclose(f);
        return 1;
    }
    return std::fclose(f) == 0 ? 0 : 1;
}
