#include "support/TestPlatform.h"

#include "platform/Log.h"

#include <algorithm>

namespace pelvorn {

CapturedLog::CapturedLog() {
    Log::traceSink = [this](std::string_view line) { traces.emplace_back(line); };
    Log::warningSink = [this](std::string_view line) { warnings.emplace_back(line); };
}

CapturedLog::~CapturedLog() {
    Log::traceSink = nullptr;
    Log::warningSink = nullptr;
}

int CapturedLog::traced(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(traces, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void TestPlatform::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runFrame();
        mixFrame();
    }
}

std::vector<float> TestPlatform::record(int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        runFrame();
        const auto mix = mixFrame();
        samples.insert(samples.end(), mix.begin(), mix.end());
    }
    return samples;
}

} // namespace pelvorn
