#pragma once

// The external CAN base page as a configuration write asks it: another
// program chosen goes up before the write. The page implements it; the
// window's wiring hands it to the configuration.
class CanBaseUpload
{
public:
    // Another program than the tracker's is chosen and at hand: a write
    // would upload it first.
    virtual bool uploadWanted() const = 0;
    // True when an upload started; the configuration's extCanBaseUploadEnded() follows.
    virtual bool uploadBeforeWrite() = 0;

protected:
    ~CanBaseUpload() = default;
};
