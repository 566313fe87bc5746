// Times ReadCfgText on a written scheme of about 10 KB (Chinese font names included)
// and prints microseconds per read.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "cfg/cfg_reader.h"
#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "cfg/file_page_values.h"

namespace {

// The GBK byte structure; the program asks the system instead.
class GbkStructure : public tw::AnsiCodePage {
public:
    // Each byte below 0x80 stands alone. Any other byte opens a pair: it fails as 0x80 or 0xFF, or
    // when ++i runs off the end. For example a lone trailing "\xCE" returns false. The byte that
    // ++i skips is never examined.
    bool IsWhole(std::string_view bytes) const override {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b < 0x80) continue;
            if (b == 0x80 || b == 0xFF || ++i == bytes.size()) return false;
        }
        return true;
    }
    // Always returns no bytes, so this code page never converts any UTF-16 text.
    std::optional<tw::Bytes> FromUtf16(std::u16string_view) const override { return std::nullopt; }
};

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    tw::FilePageValues scheme = tw::FilePageValues::Official();
    // Every page from 1 to kPageCount gets the same two-byte-per-character font name, so the
    // written file carries non-ASCII bytes for the reader to check.
    for (int page = 1; page <= tw::kPageCount; ++page)
        scheme.SetText(page, tw::StyleField::FontName, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA");  // 微软雅黑
    tw::SchemeTexts texts;
    // The scheme is harvested and built only once, outside the timed loop, so the rounds measure
    // ReadCfgText alone.
    tw::HarvestScheme(scheme, texts);
    const tw::Bytes file = tw::BuildCfgText(texts);
    const GbkStructure gbk;

    int understood = 0;
    std::vector<double> rounds;
    constexpr int kRounds = 15, kReadsPerRound = 2000;
    for (int r = 0; r < kRounds; ++r) {
        const auto start = Clock::now();
        // The understood counts are summed over all 30,000 reads and divided back at the print,
        // giving the values understood per read.
        for (int i = 0; i < kReadsPerRound; ++i) understood += tw::ReadCfgText(file, gbk).understood;
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        rounds.push_back(spent.count() / kReadsPerRound);
    }
    // With 15 sorted rounds, index 7 is the median, front the fastest and back the slowest.
    std::sort(rounds.begin(), rounds.end());
    std::printf("ReadCfgText: median %.2f us per read (min %.2f, max %.2f), file %zu bytes, %d values each\n",
                rounds[rounds.size() / 2], rounds.front(), rounds.back(), file.size(),
                understood / (kRounds * kReadsPerRound));
}
