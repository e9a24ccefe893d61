#pragma once

#include "bake/sound/Audio.h"

namespace pelvorn::bake {

/// Remembers the last `length` samples pushed into it.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples_(length) {}

    /// The sample pushed `age` pushes ago, from 1 to the length.
    double at(std::size_t age) const { return samples_[(next_ + samples_.size() - age) % samples_.size()]; }

    double oldest() const { return samples_[next_]; }

    void push(double sample) {
        samples_[next_] = sample;
        next_ = next_ + 1 == samples_.size() ? 0 : next_ + 1;
    }

private:
    Samples samples_;
    std::size_t next_ = 0;
};

} // namespace pelvorn::bake
