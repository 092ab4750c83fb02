// What the program's message boxes say, and the answers a test's script gives them.
#pragma once

#include "platform/modal.h"

#include <QString>

// Start refuses to begin an experiment.
inline const QString kMissing = QStringLiteral("Cannot do these experiments with a lens missing!!");
inline const QString kNotReal =
    QStringLiteral("Cannot do these experiments while the final image is not real!!");
inline const QString kNoRoom =
    QStringLiteral("Cannot do these experiments without room for lens 2 to move in 25 mm steps!!");

// The zoom search found no place for lens 3 (Yes keeps the lens system), and the question
// that follows No (Yes enters the zoom page afresh).
inline const QString kSearchFailed =
    QStringLiteral("Cannot move lens 2 to make the final image appear in the required position.\r"
                   " It may be that the lens system chosen is ineffective as a zoom lens.\r"
                   " Do you wish to continue with this system?\r");
inline const QString kReallyChange =
    QStringLiteral("Really change your lens system? Your data is about to be lost for ever!");

// The range dialog refuses what was typed into it.
inline const QString kInvalid = QStringLiteral("Invalid numbers entered!");
inline const QString kNotAbove = QStringLiteral("The maximum must be greater than the minimum!");

// The status line of the Ray tracing page at the start values.
inline const QString kStartStatus =
    QStringLiteral("Upright image at 1575.0 mm with magnification 1.125");

// Answers to the message boxes.
inline constexpr platform::MessageResult Yes = platform::MessageResult::Yes;
inline constexpr platform::MessageResult No = platform::MessageResult::No;
inline constexpr platform::MessageResult Cancel = platform::MessageResult::Cancel;
