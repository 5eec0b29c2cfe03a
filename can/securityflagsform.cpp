/*
 * Builds the window in code and keeps its pictograms in step with the words it is sent. The
 * constructor makes one group box per word, and buildGroup() names each label as SecurityFlags
 * does. Each update slot goes through showWord(), which asks SecurityFlags for the label names to
 * switch and finds the labels by those names. The label names are thus the only link between a
 * decoded bit and its picture.
 */
#include "can/securityflagsform.h"

#include "shell/framelessdrag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using SecurityFlags::Word;

namespace {

constexpr int PictureSize = 40;

// Security, Alarms and Machinery give 0, 1 and 2, the three places of boxes; a further Word value
// needs a longer array.
int indexOf(Word word)
{
    return static_cast<int>(word);
}

} // namespace

SecurityFlagsForm::SecurityFlagsForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("SecurityFlagsForm"));
    setWindowTitle(tr("Dialog"));
    setFixedSize(713, 470);

    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("canlogFlagsFormTitleWidget"));
    titleWidget->setGeometry(0, 0, 713, 24);
    auto *titleLabel = new QLabel(tr("    Состояние техники"), titleWidget);
    titleLabel->setObjectName(QStringLiteral("securityFlagsFormTitleLabel"));
    titleLabel->setGeometry(1, 1, 686, 22);
    auto *closeButton = new QPushButton(titleWidget);
    closeButton->setObjectName(QStringLiteral("closeSecurityFlagsFormButton"));
    closeButton->setGeometry(690, 1, 22, 22);
    closeButton->setIcon(QIcon(QStringLiteral(":/pict/svg/close.svg")));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Neighbouring groups share one pixel row: the first covers y 25 to 140 and the second starts
    // at 140.
    buildGroup(Word::Security, "sFlagsGroupBox", QRect(0, 25, 711, 116));
    buildGroup(Word::Alarms, "pFlagsGroupBox", QRect(0, 140, 711, 116));
    buildGroup(Word::Machinery, "waFlagsGroupBox", QRect(0, 255, 711, 206));
    FramelessDrag::install(this);
}

QGroupBox *SecurityFlagsForm::groupBox(Word word) const
{
    return boxes[indexOf(word)];
}

// One word's group: its pictograms in their grid cells, off until the first
// value comes, each named by its tool tip.
void SecurityFlagsForm::buildGroup(Word word, const char *objectName, const QRect &geometry)
{
    auto *box = new QGroupBox(tr(SecurityFlags::plainTitle(word)), this);
    box->setObjectName(QLatin1String(objectName));
    box->setGeometry(geometry);
    boxes[indexOf(word)] = box;
    const QVector<QStringList> rows = SecurityFlags::gridRows(word);
    auto *gridWidget = new QWidget(box);
    // The 25 pixels taken off leave room for the title: a height of 116 gives 91, enough for two
    // picture rows, and 206 gives 181, enough for four.
    gridWidget->setGeometry(10, 20, 696, geometry.height() - 25);
    auto *grid = new QGridLayout(gridWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < rows.size(); ++row) {
        grid->setRowMinimumHeight(row, PictureSize);
        for (int column = 0; column < rows.at(row).size(); ++column) {
            const QString name = rows.at(row).at(column);
            auto *label = new QLabel(gridWidget);
            // showWord() looks the label up by this name, so it must stay the same text that
            // pictures() uses as key.
            label->setObjectName(name);
            label->setFixedSize(PictureSize, PictureSize);
            label->setToolTip(toolTipOf(word, name));
            label->setPixmap(QPixmap(SecurityFlags::picturePath(name, false)));
            grid->addWidget(label, row, column);
        }
    }
    // Columns without a label get the width too, so the grid keeps eight columns of at least 40
    // pixels.
    for (int column = 0; column < 8; ++column)
        grid->setColumnMinimumWidth(column, PictureSize);
}

QString SecurityFlagsForm::toolTipOf(Word word, const QString &labelName) const
{
    // Event labels are named by code, not by a bit of their own, so they are tried first; a name
    // found in neither list gets an empty tip.
    if (word == Word::Security) {
        for (const SecurityFlags::Flag &event : SecurityFlags::events()) {
            if (SecurityFlags::eventLabelName(event.bit) == labelName)
                return tr(event.toolTip);
        }
    }
    for (const SecurityFlags::Flag &flag : SecurityFlags::flags(word)) {
        if (SecurityFlags::labelName(word, flag.bit) == labelName)
            return tr(flag.toolTip);
    }
    return QString();
}

void SecurityFlagsForm::showWord(Word word, const QString &text)
{
    QGroupBox *box = groupBox(word);
    box->setTitle(text.isEmpty() ? tr(SecurityFlags::plainTitle(word))
                                 : tr(SecurityFlags::titlePrefix(word)) + text + QStringLiteral("):"));
    // Only the labels in this map change; one that is left out keeps its last picture.
    const QMap<QString, bool> pictures = SecurityFlags::pictures(word, text);
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        // The labels are children of the grid widget, not of the box; findChild() reaches them
        // because it searches the whole subtree.
        if (auto *label = box->findChild<QLabel *>(it.key()))
            label->setPixmap(QPixmap(SecurityFlags::picturePath(it.key(), it.value())));
    }
}

void SecurityFlagsForm::updateSflags(QString Sflags)
{
    showWord(Word::Security, Sflags);
}

void SecurityFlagsForm::updatePflags(QString Pflags)
{
    showWord(Word::Alarms, Pflags);
}

void SecurityFlagsForm::updateWAflags(QString WAflags)
{
    showWord(Word::Machinery, WAflags);
}
