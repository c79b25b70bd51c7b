#pragma once
// Told by a ScrollLayer when it moves to a new page (counted from 0).
class ScrollLayerDelegate {
public:
    virtual ~ScrollLayerDelegate() = default;
    virtual void movedToNewPage(int) {}
};
