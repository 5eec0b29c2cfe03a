/*
 * Creates each validator on its first call and returns the same object afterwards. The application
 * object owns them, so it must exist by then, and callers must not delete them.
 */
#include "shell/inputvalidators.h"

#include <QCoreApplication>
#include <QRegularExpressionValidator>

namespace InputValidators {

QValidator *digits()
{
    static QValidator *validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d]+")), QCoreApplication::instance());
    return validator;
}

QValidator *phone()
{
    static QValidator *validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\+?[\\d]{10,12}")), QCoreApplication::instance());
    return validator;
}

} // namespace InputValidators
