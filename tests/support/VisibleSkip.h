// Skips that ctest reports as skipped rather than passed: a Qt Test program
// whose cases either passed or were skipped with SKIP_VISIBLY, at least one
// of them, ends with status 77, which the build gives ctest as the tests'
// SKIP_RETURN_CODE. A failure still ends with the number of failures.
#pragma once

#include <QTest>

inline bool &SkippedACase()
{
    static bool skipped = false;
    return skipped;
}

#define SKIP_VISIBLY(why)                                                                                              \
    do {                                                                                                               \
        SkippedACase() = true;                                                                                         \
        QSKIP(why);                                                                                                    \
    } while (false)

#define QUORVEL_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        QTEST_MAIN_SETUP()                                                                                             \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        const int failed = QTest::qExec(&tc, argc, argv);                                                              \
        return failed == 0 && SkippedACase() ? 77 : failed;                                                            \
    }
