#pragma once

class QThreadPool;

// The threads that compress GIF frames: a pool of their own, so that frames
// waiting for compression never hold up the work Qt itself hands to the
// global pool (image conversions, painting) while a page is painted.
class GifThreadPool
{
public:
    GifThreadPool() = delete;

    static QThreadPool *instance();
};
