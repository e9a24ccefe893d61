#pragma once

#include <memory>
#include <string>

namespace pelvorn {

class Assets;
class PixelBuffer;

/// The fixed words of the services' screens in the player's language. They are lettered when the game is built, by the
/// same fonts and shaping as the game's own texts, as white pictures named "service_" + language + "_" + key, at
/// `LETTERED_SIZE` points to the em; and those that can be broken, once more on two lines, as "service2_" + language +
/// "_" + key.
class Phrasebook {
public:
    static constexpr double LETTERED_SIZE = 48;
    enum class Lines { One, Two };

    explicit Phrasebook(const Assets& assets) : assets_(assets) {}

    /// A language code of the game's; a word that it lacks is given in English.
    void setLanguage(std::string code);
    const std::string& language() const { return language_; }
    /// Lines of the language run from the right.
    bool rightToLeft() const;
    /// Null when there is no such word, or it cannot be broken. Decoded anew each time, so that no screen's words
    /// outlive it.
    std::shared_ptr<const PixelBuffer> lettered(const std::string& key, Lines lines = Lines::One) const;

private:
    const Assets& assets_;
    std::string language_ = "en";
};

} // namespace pelvorn
