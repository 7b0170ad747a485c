#pragma once
// The file dialog's purposes that the tool windows open it with. The dialog
// reads its caption to know what OK saves or loads, so these texts are the
// contract between the two and are kept exactly, typos included.
#include <QString>

namespace file_purpose {
inline const QString kSaveTiledImage = QStringLiteral("Save Tiled Image As...");
inline const QString kSaveStretchedImage = QStringLiteral("Save Strecthed Image As...");
inline const QString kSaveCroppedImage = QStringLiteral("Save Cropped Image As...");
inline const QString kSaveBlendedImage = QStringLiteral("Save Blended Image As...");
inline const QString kSaveBlueScreenImage = QStringLiteral("Save BlueScreen Image As...");
inline const QString kSaveImageAsMask = QStringLiteral("Save Image As Mask...");
inline const QString kLoadImageToBeStretched = QStringLiteral("Load Image To Be Strecthed...");
} // namespace file_purpose
