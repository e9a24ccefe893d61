#pragma once

#include <memory>
#include <string>

namespace pelvorn {

class Assets;
class PixelBuffer;

/// The fixed words of the services' screens in the player's language. They are lettered when the game is built, by the
/// same fonts and shaping as the game's own texts, as white pictures named "service_" + language + "_" + key, at
/// `LETTERED_SIZE` points to the em.
class Phrasebook {
public:
    static constexpr double LETTERED_SIZE = 48;

    explicit Phrasebook(const Assets& assets) : assets_(assets) {}

    /// A language code of the game's; a word that it lacks is given in English.
    void setLanguage(std::string code);
    const std::string& language() const { return language_; }
    /// Lines of the language run from the right.
    bool rightToLeft() const;
    /// Null when there is no such word. Decoded anew each time, so that no screen's words outlive it.
    std::shared_ptr<const PixelBuffer> lettered(const std::string& key) const;

private:
    const Assets& assets_;
    std::string language_ = "en";
};

} // namespace pelvorn
