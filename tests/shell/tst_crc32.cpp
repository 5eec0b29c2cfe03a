/*
 * Tests calcCrc32 on bytes, file paths and open devices, and calcCrc32Msb on bytes. Fixed check
 * values cover the short inputs; the larger cases write random bytes to a file in m_dir, have a
 * Python process sum that file, and compare the number it prints with the C++ result.
 */
#include "core/crc32.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Checks against Python's zlib and a bit-by-bit Python model, so that one
// shared mistake cannot hide on both sides.
class TestCrc32 : public QObject
{
    Q_OBJECT

private:
    static QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        // The seed depends only on the size, so a failing size fails again with the same bytes on
        // the next run.
        QRandomGenerator generator(quint32(size) + 7);
        for (char &byte : bytes)
            byte = char(generator.bounded(256));
        return bytes;
    }

    static quint32 python(const QString &code, const QString &filePath)
    {
        QProcess process;
        process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), code, filePath});
        // A failed start, a run over 30 seconds or a non-zero exit code gives a fixed number in
        // place of a sum, so the caller's comparison is all but sure to fail, with Python's error
        // text in the log.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            qWarning() << process.readAllStandardError();
            return 0xDEADBEEF;
        }
        return process.readAllStandardOutput().trimmed().toUInt();
    }

    QTemporaryDir m_dir;

private slots:
    void checkValues_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("crc32");
        QTest::addColumn<quint32>("crc32Msb");
        QTest::newRow("check input") << QByteArray("123456789") << 0xCBF43926u << 0x373C5870u;
        // No data still gives a non-zero MSB sum, because four 0xFF bytes go through the register
        // first, as the model in msbMatchesBitwiseModel spells out.
        QTest::newRow("empty") << QByteArray() << 0x00000000u << 0xC704DD7Bu;
    }

    void checkValues()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, crc32);
        QFETCH(quint32, crc32Msb);
        QCOMPARE(calcCrc32(data), crc32);
        QCOMPARE(calcCrc32Msb(data), crc32Msb);
    }

    void fileMatchesZlib_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {0, 255, 256, 257, 100000})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void fileMatchesZlib()
    {
        QFETCH(int, size);
        const QByteArray bytes = randomBytes(size);
        const QString path = m_dir.filePath(QStringLiteral("data_%1.bin").arg(size));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes; Python and calcCrc32 open the file by path and could
        // otherwise read it short.
        file.close();

        const quint32 expected = python(
            QStringLiteral("import sys, zlib; print(zlib.crc32(open(sys.argv[1], 'rb').read()))"), path);
        const std::optional<quint32> fromFile = calcCrc32(path);
        QVERIFY(fromFile.has_value());
        QCOMPARE(*fromFile, expected);
        QCOMPARE(calcCrc32(bytes), expected);
    }

    void msbMatchesBitwiseModel()
    {
        const QByteArray bytes = randomBytes(1000);
        const QString path = m_dir.filePath(QStringLiteral("msb.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        // Python integers do not wrap, so the mask after each shift keeps the register at 32 bits.
        const QString model = QStringLiteral(
            "import sys\n"
            "crc = 0\n"
            "for b in b'\\xff\\xff\\xff\\xff' + open(sys.argv[1], 'rb').read():\n"
            "    crc ^= b << 24\n"
            "    for _ in range(8):\n"
            "        crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)\n"
            "        crc &= 0xFFFFFFFF\n"
            "print(crc)\n");
        QCOMPARE(calcCrc32Msb(bytes), python(model, path));
    }

    void unreadableFileIsAnError_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("no such file"));
        QTest::newRow("folder") << m_dir.path();
    }

    void unreadableFileIsAnError()
    {
        QFETCH(QString, path);
        // An error has to be an empty optional, since 0 is the valid sum of an empty file.
        QVERIFY(!calcCrc32(path).has_value());
    }

    void deviceSumsFromItsPosition()
    {
        QBuffer buffer;
        buffer.setData("xx123456789");
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // Skipping "xx" leaves "123456789", so the sum must equal the check value above; the
        // device is then left open, at its end.
        QVERIFY(buffer.seek(2));
        QCOMPARE(calcCrc32(&buffer), 0xCBF43926u);
        QVERIFY(buffer.isOpen());
        QVERIFY(buffer.atEnd());
    }
};

QTEST_GUILESS_MAIN(TestCrc32)
#include "tst_crc32.moc"
