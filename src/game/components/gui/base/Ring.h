#pragma once

namespace pelvorn {

/// The arithmetic of an endless ring of evenly spaced items, done on its owner's fields. Distances are in turns.
struct Ring {
    /// Any real; only its fraction matters. Item 0 is at the centre when that is 0.
    double& pos;
    /// The position that puts the nearest item exactly at the centre.
    double& target;
    /// The ring is away from its target.
    bool& animEnabled;
    /// The distance between neighbours.
    double step;
    int count;

    /// The item's signed distance from the centre, from -0.5 up to 0.5.
    double offsetOf(int index) const;
    /// The item nearest the centre; of two, the later.
    int nearest() const;
    /// Takes the target for the present position. True when the ring has just come to rest, exactly on it.
    bool aim();
    /// One update's move towards the target.
    void ease();

    /// How much an item at `offset` has faded and shrunk, from 0 at the centre.
    static double fade(double offset, double factor);
    static double shrink(double offset, double factor);
};

} // namespace pelvorn
