/*
 * Creates the pool on first use and hands out that same pool afterwards.
 */
#include "export/GifThreadPool.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

class CompressionPool : public QThreadPool
{
public:
    CompressionPool()
    {
        setObjectName(QStringLiteral("GifThreadPool"));
        // Two threads at least, even where the ideal count is 1.
        setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    }
    ~CompressionPool() override { waitForDone(); }
};

Q_GLOBAL_STATIC(CompressionPool, compressionPool)

} // namespace

QThreadPool *GifThreadPool::instance()
{
    return compressionPool();
}
