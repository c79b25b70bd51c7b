/*
 * Names the image files and sounds that make up one stadium, holding only strings, so copies are
 * independent and nothing has to be released. A default-built object already has everything but
 * the sky and the stadium picture; those two come from the setters, which CStadiumEx forwards to
 * under its own names.
 */
#pragma once
// The pictures and crowd sounds of a stadium, as a plain value.
#include <string>

class CStadium {
public:
    CStadium() = default;

    std::string getSkyBGImageFile() const { return _sky; }
    std::string getStadiumBGImageFile() const { return _stadium; }
    std::string getSightScreenBGImageFile() const { return _sightScreen; }
    std::string getFieldBGImageFile() const { return _field; }
    std::string getPitchBGImageFile() const { return _pitch; }
    std::string getFenceBGImageFile() const { return _fence; }
    std::string getStumpsBGImageFile() const { return _stumps; }
    std::string getBallColorString() const { return _ballColor; }
    std::string getAmbientSoundName() const { return _ambientSound; }
    std::string getCheerSoundName() const { return _cheerSound; }
    std::string getCheerFourSoundName() const { return _cheerFourSound; }
    std::string getCheerSixSoundName() const { return _cheerSixSound; }

    // Only the sky and the stadium vary; the rest keep their defaults.
    void setSkyBGImageFile(const std::string& file) { _sky = file; }
    void setStadiumBGImageFile(const std::string& file) { _stadium = file; }

private:
    // These two start empty, unlike the fields below, so whoever builds a stadium has to set both
    // before the pictures are asked for.
    std::string _sky;
    std::string _stadium;
    std::string _sightScreen = "BG_SightScreen_white.png";
    std::string _field = "BG_Field_first_class_green.png";
    std::string _pitch = "BG_Pitch_first_class.png";
    std::string _fence = "BG_Fence_first_class.png";
    std::string _stumps = "STUMPS_05.png";
    std::string _ballColor = "white";
    // The ordinary, four and six cheers start out with the same sound, so by default a boundary
    // sounds no different.
    std::string _ambientSound = "ambient_large";
    std::string _cheerSound = "cheering_large";
    std::string _cheerFourSound = "cheering_large";
    std::string _cheerSixSound = "cheering_large";
};
