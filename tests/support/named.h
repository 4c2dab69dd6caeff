#pragma once

#include <stdexcept>

#include <QObject>
#include <QString>
#include <QTest>

// Tests reach a screen's parts the way its style sheet does: by object name.
// `named<QPushButton>(&page, "playlistRetryButton")` returns the one
// descendant of that type and name; a missing or doubled name fails the test
// at the caller's line with the name in the message and stops the function
// (nothing after it could run on a null widget).
namespace testsupport {

struct NamedChildMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
[[noreturn]] T *fail(const QObject *root, const char *name, qsizetype count, const char *file, int line)
{
    QByteArray why = count == 0 ? QByteArray("no ") : QByteArray::number(count) + ' ';
    why += T::staticMetaObject.className();
    why += count == 0 ? " named \"" : " children named \"";
    why += name;
    why += "\" under ";
    why += root->metaObject()->className();
    QTest::qFail(why.constData(), file, line);
    throw NamedChildMissing(why.toStdString());
}

} // namespace detail

template <class T>
T *named(const QObject *root, const char *name, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    const auto found = root->findChildren<T *>(QString::fromLatin1(name));
    if (found.size() == 1)
        return found.first();
    return detail::fail<T>(root, name, found.size(), file, line);
}

// The same for a part that may be absent by design: null when there is none,
// a failure only when the name is doubled.
template <class T>
T *namedOrNull(const QObject *root, const char *name, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    const auto found = root->findChildren<T *>(QString::fromLatin1(name));
    if (found.size() <= 1)
        return found.value(0, nullptr);
    return detail::fail<T>(root, name, found.size(), file, line);
}

} // namespace testsupport
