// The cipher of the configuration server link: RFC 8439 test vectors, and one
// continuous key stream per direction however the messages are split,
// checked against python3-cryptography.

#include "link/chacha20.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

// Checks ChaCha20Stream, which enciphers a buffer in place and moves on along its key stream with
// each apply(). Fixed vectors pin the cipher itself, and a key stream made by a Python process
// checks that calls of uneven size join up without a gap. Because the object carries its position
// from call to call, deciphering needs a second object built from the same key, nonce and counter.
// Keys and nonces of a wrong size must leave the stream not ready.
class TestChaCha20 : public QObject
{
    Q_OBJECT

private slots:
    void rfc8439Vectors_data();
    void rfc8439Vectors();
    void streamRunsOnAcrossSplits_data();
    void streamRunsOnAcrossSplits();
    void wrongSizesRefused();
};

// A plain text of 64 zero bytes yields the bare key stream, since XOR with zero changes nothing.
// The two text rows also cover lengths that are no multiple of 64.
void TestChaCha20::rfc8439Vectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("nonce");
    QTest::addColumn<quint32>("counter");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("expected");

    QByteArray sequentialKey;
    for (int i = 0; i < 32; ++i)
        sequentialKey.append(char(i));

    // Section 2.3.2: the block function (the key stream of one block).
    QTest::newRow("2.3.2 block") << sequentialKey << QByteArray::fromHex("000000090000004a00000000") << 1u
                                 << QByteArray(64, '\0')
                                 << QByteArray::fromHex("10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
                                                        "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e");
    // Section 2.4.2: encryption of a message longer than one block.
    QTest::newRow("2.4.2 sunscreen")
        << sequentialKey << QByteArray::fromHex("000000000000004a00000000") << 1u
        << QByteArray("Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
                      "future, sunscreen would be it.")
        << QByteArray::fromHex("6e2e359a2568f98041ba0728dd0d6981e97e7aec1d4360c20a27afccfd9fae0bf91b65c5524733ab"
                               "8f593dabcd62b3571639d624e65152ab8f530c359f0861d807ca0dbf500d6a6156a38e088a22b65e"
                               "52bc514d16ccf806818ce91ab77937365af90bbf74a35be6b40b8eedf2785e42874d");
    // Appendix A.1, test vector 1: all zero, counter 0 (the link's start).
    QTest::newRow("A.1 #1 zero") << QByteArray(32, '\0') << QByteArray(12, '\0') << 0u << QByteArray(64, '\0')
                                 << QByteArray::fromHex("76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7"
                                                        "da41597c5157488d7724e03fb8d84a376a43b8f41518a11cc387b669b2ee6586");
    // Appendix A.2, test vector 3.
    QTest::newRow("A.2 #3 jabberwock")
        << QByteArray::fromHex("1c9240a5eb55d38af333888604f6b5f0473917c1402b80099dca5cbc207075c0")
        << QByteArray::fromHex("000000000000000000000002") << 42u
        << QByteArray("'Twas brillig, and the slithy toves\nDid gyre and gimble in the wabe:\nAll mimsy were "
                      "the borogoves,\nAnd the mome raths outgrabe.")
        << QByteArray::fromHex("62e6347f95ed87a45ffae7426f27a1df5fb69110044c0d73118effa95b01e5cf166d3df2d721caf9"
                               "b21e5fb14c616871fd84c54f9d65b283196c7fe4f60553ebf39c6402c42234e32a356b3e764312a6"
                               "1a5532055716ead6962568f87d3f3f7704c6a8d1bcd1bf4d50d6154b6da731b187b58dfd728afa36"
                               "757a797ac188d1");
}

void TestChaCha20::rfc8439Vectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, nonce);
    QFETCH(quint32, counter);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, expected);

    ChaCha20Stream encipher(key, nonce, counter);
    QVERIFY(encipher.isReady());
    QByteArray data = plain;
    QVERIFY(encipher.apply(data));
    QCOMPARE(data.toHex(), expected.toHex());

    // The first object already stands behind the message in its key stream, so a fresh one has to
    // start at the same counter. XOR with the same bytes a second time gives the plain text back.
    ChaCha20Stream decipher(key, nonce, counter);
    QVERIFY(decipher.apply(data));
    QCOMPARE(data, plain);
}

void TestChaCha20::streamRunsOnAcrossSplits_data()
{
    QTest::addColumn<QByteArray>("nonce");
    // A fixed seed gives the same message and the same splits on each run, so a failure can be
    // repeated.
    QTest::addColumn<quint32>("seed");

    // The link's two directions: each has its own nonce and its own stream.
    QTest::newRow("transmit") << QByteArray::fromHex("3a9d5e71c2b8046f1d7e92a5") << 7u;
    QTest::newRow("receive") << QByteArray::fromHex("c47b1e09a3f6528d6e0b3f71") << 11u;
}

void TestChaCha20::streamRunsOnAcrossSplits()
{
    QFETCH(QByteArray, nonce);
    QFETCH(quint32, seed);
    const QByteArray keyBase64("Vq8LmT2wXe5RbN0cKz7HdJ4sPf1YgU6aQo9MiE3tWr8=");
    // 78 whole blocks of 64 bytes make 4992, so the last 8 bytes come from a block that is used in
    // part.
    const int length = 5000;

    // The reference: python3-cryptography's key stream for the whole length.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(CONFSERVER), QStringLiteral("--keystream"), QString::number(length),
                  QStringLiteral("--nonce"), QString::fromLatin1(nonce.toHex()), QStringLiteral("--key"),
                  QString::fromLatin1(keyBase64)});
    QVERIFY(python.waitForFinished(20000));
    QCOMPARE(python.exitCode(), 0);
    const QByteArray keyStream = QByteArray::fromHex(python.readAllStandardOutput().trimmed());
    // Short or garbled output is caught here, before the loop at the end indexes keyStream up to
    // length.
    QCOMPARE(keyStream.size(), length);

    QRandomGenerator random(seed);
    QByteArray message(length, '\0');
    for (char &byte : message)
        byte = char(random.bounded(256));

    // Pieces of random sizes, including empty ones and ones across block ends.
    ChaCha20Stream stream(QByteArray::fromBase64(keyBase64), nonce);
    QByteArray enciphered;
    for (int at = 0; at < length;) {
        // bounded(0, 150) gives 0 to 149, and qMin cuts the last piece to what is left. A size of
        // 0 keeps at where it is and the loop draws again, so an empty apply() must succeed and
        // use up no key stream.
        const int size = qMin(length - at, int(random.bounded(0, 150)));
        QByteArray piece = message.mid(at, size);
        QVERIFY(stream.apply(piece));
        enciphered += piece;
        at += size;
    }
    // The index in the failure text tells which block went wrong: 130, for example, lies in the
    // third one.
    for (int i = 0; i < length; ++i)
        QVERIFY2(char(message.at(i) ^ keyStream.at(i)) == enciphered.at(i), qPrintable(QString::number(i)));
}

void TestChaCha20::wrongSizesRefused()
{
    QByteArray data("socClose");
    // One byte less than the 32 a key needs. The refused apply() must return false and leave data
    // alone, which the comparison at the end confirms.
    ChaCha20Stream shortKey(QByteArray(31, 'k'), QByteArray(12, 'n'));
    QVERIFY(!shortKey.isReady());
    QVERIFY(!shortKey.apply(data));
    // Here the key has the right size and the nonce has 16 bytes instead of 12, so one wrong size
    // is enough for a refusal.
    ChaCha20Stream longNonce(QByteArray(32, 'k'), QByteArray(16, 'n'));
    QVERIFY(!longNonce.isReady());
    QCOMPARE(data, QByteArray("socClose"));
}

QTEST_GUILESS_MAIN(TestChaCha20)
#include "tst_chacha20.moc"
