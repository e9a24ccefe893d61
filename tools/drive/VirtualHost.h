#pragma once

#include "platform/Host.h"

#include <cstdint>
#include <memory>

namespace pelvorn {

/// A machine whose clocks move only when told to, and from which nothing leaves.
class VirtualHost : public Host {
public:
    /// 2025-01-01 00:00 UTC: a fixed date, so that runs can be repeated.
    static constexpr double DEFAULT_EPOCH = 1'735'689'600'000;

    /// The wall clock at launch.
    double launchEpoch = DEFAULT_EPOCH;
    DeviceInfo deviceInfo;
    /// The addresses opened and the texts put on the clipboard, in order.
    std::vector<std::string> opened;
    std::string clipboard;

    VirtualHost();
    ~VirtualHost() override;

    /// Moves both clocks on by one stage frame.
    void advanceFrame() { ++frames_; }
    /// Moves both clocks on, as a stall would.
    void advance(double milliseconds) { stalled_ += milliseconds; }

    double milliseconds() const override;
    double epochMilliseconds() const override;
    DeviceInfo device() const override { return deviceInfo; }
    Font& font() override;
    void openAddress(const std::string& address) override;
    void setClipboard(const std::string& text) override;

private:
    std::int64_t frames_ = 0;
    double stalled_ = 0;
    std::unique_ptr<Font> font_;
};

} // namespace pelvorn
