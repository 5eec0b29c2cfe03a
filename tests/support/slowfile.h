#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A file whose bytes come when the test gives them, as from a slow disk or
// a network share: a named pipe the test holds open for writing, so that
// the program's open does not wait and its read waits for the end.
class SlowFile
{
public:
    explicit SlowFile(const QString &path)
        : name(QFile::encodeName(path))
    {
        if (::mkfifo(name.constData(), 0600) == 0)
            writer = ::open(name.constData(), O_RDWR);
    }
    ~SlowFile()
    {
        end();
        ::unlink(name.constData());
    }
    SlowFile(const SlowFile &) = delete;
    SlowFile &operator=(const SlowFile &) = delete;

    bool isReady() const { return writer >= 0; }

    // The whole file, then its end.
    bool give(const QByteArray &bytes)
    {
        qint64 written = 0;
        while (writer >= 0 && written < bytes.size()) {
            const ssize_t n = ::write(writer, bytes.constData() + written, size_t(bytes.size() - written));
            if (n <= 0)
                break;
            written += n;
        }
        end();
        return written == bytes.size();
    }

    void end()
    {
        if (writer >= 0)
            ::close(writer);
        writer = -1;
    }

private:
    const QByteArray name;
    int writer = -1;
};
