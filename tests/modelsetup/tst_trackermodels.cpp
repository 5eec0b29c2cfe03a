/*
 * Asks terminalModelFor() for the model of each named device, then checks the file it points to in
 * one pass over its text. The pass counts vertices, normals and faces, notes the material names
 * and tracks the smallest and largest x. Those results feed the later checks: the materials used
 * must be defined in the neighbouring file, and the x range times the scale gives the shown width.
 * Everything is read as plain text from the resources, without a 3D view.
 */
#include "catalogue/modelsetup.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <QtTest>

#include <limits>

// The tracker models of the 3D view: every file the set-up can choose is a
// resource, a well-formed OBJ whose material file lies beside it, and at its
// scale every tracker appears about as wide as the others.
class TestTrackerModels : public QObject
{
    Q_OBJECT

private slots:
    void modelFile_data()
    {
        QTest::addColumn<QString>("device");
        for (const char *device : {"Orvik700", "Orvik703", "Orvik704", "Orvik710", "Orvik715"})
            QTest::newRow(device) << QString(device);
    }

    void modelFile()
    {
        QFETCH(QString, device);
        const TerminalModel model = terminalModelFor(device);
        QCOMPARE(model.source.scheme(), QString("qrc"));
        // QFile names a resource with a leading colon instead of the qrc scheme: qrc:/a/b.obj
        // becomes :/a/b.obj.
        const QString path = ":" + model.source.path();

        QFile obj(path);
        QVERIFY2(obj.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        QString materialFile;
        QStringList usedMaterials;
        int vertices = 0;
        int normals = 0;
        int faces = 0;
        float minX = std::numeric_limits<float>::max();
        // lowest() is the most negative float; min() would be the smallest positive one and would
        // give a wrong width for a model lying wholly at negative x.
        float maxX = std::numeric_limits<float>::lowest();
        QTextStream in(&obj);
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().split(' ', Qt::SkipEmptyParts);
            if (parts.isEmpty())
                continue;
            if (parts.first() == "mtllib") {
                materialFile = parts.value(1);
            } else if (parts.first() == "usemtl") {
                usedMaterials << parts.value(1);
            } else if (parts.first() == "v") {
                QCOMPARE(parts.size(), 4);
                ++vertices;
                minX = qMin(minX, parts.at(1).toFloat());
                maxX = qMax(maxX, parts.at(1).toFloat());
            } else if (parts.first() == "vn") {
                ++normals;
            } else if (parts.first() == "f") {
                ++faces;
                QVERIFY(parts.size() >= 4);
                for (int i = 1; i < parts.size(); ++i) {
                    const QStringList refs = parts.at(i).split('/');
                    const int vertex = refs.first().toInt();
                    // OBJ indices start at 1, and the upper bound is the count read so far, so a
                    // face placed before its vertices fails, as does a relative (negative) index.
                    QVERIFY2(vertex >= 1 && vertex <= vertices, qPrintable(parts.at(i)));
                    // In 5//7 the third part is 7; a corner without a normal gives an empty
                    // string, hence 0, and fails the next check.
                    const int normal = refs.value(2).toInt();
                    QVERIFY2(normal >= 1 && normal <= normals, qPrintable(parts.at(i)));
                }
            }
        }
        QVERIFY(faces >= 6);
        QVERIFY(!usedMaterials.isEmpty());

        // The loader finds the material file beside the model.
        QCOMPARE(materialFile, QFileInfo(path).completeBaseName() + ".mtl");
        QFile mtl(QFileInfo(path).path() + "/" + materialFile);
        QVERIFY2(mtl.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(mtl.fileName()));
        QSet<QString> defined;
        const QStringList lines = QString::fromUtf8(mtl.readAll()).split('\n');
        for (const QString &line : lines) {
            if (line.startsWith("newmtl "))
                defined << line.mid(7).trimmed();
        }
        for (const QString &material : qAsConst(usedMaterials))
            QVERIFY2(defined.contains(material), qPrintable(material));

        // Shown width at the model's scale, connector included.
        const float shownWidth = (maxX - minX) * model.scale;
        // A model 130 units wide at scale 0.5 shows 65 and passes; at scale 1 it would show 130
        // and fail.
        QVERIFY2(shownWidth >= 55 && shownWidth <= 75, qPrintable(QString::number(shownWidth)));
    }
};

QTEST_GUILESS_MAIN(TestTrackerModels)
#include "tst_trackermodels.moc"
