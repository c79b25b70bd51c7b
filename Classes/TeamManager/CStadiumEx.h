#pragma once
// The form in which a level builds its stadium.
#include "Classes/TeamManager/CStadium.h"

class CStadiumEx : public CStadium {
public:
    void setSkyBGImageFileEx(const std::string& file) { setSkyBGImageFile(file); }
    void setStadiumBGImageFileEx(const std::string& file) { setStadiumBGImageFile(file); }
};
