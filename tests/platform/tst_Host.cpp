#include "platform/Host.h"

#include <QTest>

#include <cstring>
#include <stdexcept>

using namespace orb;

class TestHost : public QObject {
    Q_OBJECT
private slots:
    // A block keeps its bytes as it grows from the heap into mapped pages and on within them;
    // asked to shrink, it refuses and stays as it was.
    void growsKeepingItsBytesAndNeverShrinks() {
        size_t size = 1000;
        auto *data = static_cast<unsigned char *>(GrowBlock(nullptr, 0, size));
        for (size_t i = 0; i < size; ++i)
            data[i] = static_cast<unsigned char>(i * 7);
        for (const size_t next : {size_t(700000), size_t(3) << 20, size_t(9) << 20}) {
            data = static_cast<unsigned char *>(GrowBlock(data, size, next));
            for (size_t i = 0; i < 1000; ++i)
                QCOMPARE(data[i], static_cast<unsigned char>(i * 7));
            std::memset(data + size, 1, next - size); // all of it is there to write
            size = next;
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GrowBlock(data, size, size_t(1) << 20));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GrowBlock(data, size, 0));
        QCOMPARE(data[999], static_cast<unsigned char>(999 * 7));
        FreeBlock(data, size);
    }
};

QTEST_GUILESS_MAIN(TestHost)
#include "tst_Host.moc"
