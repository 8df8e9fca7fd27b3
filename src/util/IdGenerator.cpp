#include "util/IdGenerator.h"

#include "util/Random48.h"
#include "util/TextHash.h"

#include <QDateTime>
#include <QDir>

#include <atomic>
#include <cstdint>

namespace {

constexpr int kLetterCount = 52;
constexpr int kAlphabetSize = 63;
constexpr int kPrefixLength = 4;
constexpr int kIdLength = 12;
constexpr int kMinimumGeneratedLength = 4;
constexpr qint64 kSeedStep = 1024;

struct IdState {
    std::atomic<qint64> seed{0};
    QString prefix;

    IdState() { restart(QDateTime::currentMSecsSinceEpoch(), QDir::homePath()); }

    void restart(qint64 startSeed, const QString &homePath)
    {
        seed.store(startSeed);
        // The prefix generator starts from seed + hash(home), a wrap-around sum.
        const auto sum = static_cast<std::uint64_t>(startSeed)
                         + static_cast<std::uint64_t>(static_cast<qint64>(TextHash::hashCode(homePath)));
        Random48 random(static_cast<qint64>(sum));
        QString text;
        for (int i = 0; i < kPrefixLength; ++i)
            text.append(IdGenerator::alphabet().at(random.nextInt(kLetterCount)));
        prefix = text;
    }

    // Reads the seed and steps it in one atomic step; signed atomic addition wraps.
    qint64 takeSeed() { return seed.fetch_add(kSeedStep); }
};

IdState &state()
{
    static IdState instance;
    return instance;
}

void appendDraws(QString &text, Random48 &random, int count)
{
    for (int i = 0; i < count; ++i)
        text.append(IdGenerator::alphabet().at(random.nextInt(kAlphabetSize)));
}

} // namespace

const QString &IdGenerator::alphabet()
{
    static const QString chars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789");
    return chars;
}

QString IdGenerator::newId()
{
    IdState &s = state();
    Random48 random(s.takeSeed());
    QString text = s.prefix;
    text.reserve(kPrefixLength + kIdLength);
    appendDraws(text, random, kIdLength);
    return text;
}

QString IdGenerator::newId(const QString &typeWord)
{
    Q_UNUSED(typeWord);
    return newId();
}

QString IdGenerator::generateId(const QString &prefix, int length)
{
    const int count = qMax(length, kMinimumGeneratedLength);
    Random48 random(state().takeSeed());
    QString text = prefix;
    text.append(alphabet().at(random.nextInt(kLetterCount)));
    appendDraws(text, random, count);
    return text;
}

bool IdGenerator::isValidId(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

QString IdGenerator::runPrefix()
{
    return state().prefix;
}

qint64 IdGenerator::currentSeed()
{
    return state().seed.load();
}

void IdGenerator::restartForTesting(qint64 seed, const QString &homePath)
{
    state().restart(seed, homePath);
}
