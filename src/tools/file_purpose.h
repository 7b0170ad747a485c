#pragma once
// The file dialog's captions, one for each thing it saves or loads. They are
// what the user reads, so they are kept exactly, typos included.
#include <QString>

namespace file_purpose {
inline const QString kSaveImage = QStringLiteral("Save Image As...");
inline const QString kSaveSelection = QStringLiteral("Save Selection As...");
inline const QString kSaveTiledImage = QStringLiteral("Save Tiled Image As...");
inline const QString kSaveStretchedImage = QStringLiteral("Save Strecthed Image As...");
inline const QString kSaveCroppedImage = QStringLiteral("Save Cropped Image As...");
inline const QString kSaveBlendedImage = QStringLiteral("Save Blended Image As...");
inline const QString kSaveBlueScreenImage = QStringLiteral("Save BlueScreen Image As...");
inline const QString kSaveImageAsMask = QStringLiteral("Save Image As Mask...");
inline const QString kLoadImageToBeStretched = QStringLiteral("Load Image To Be Strecthed...");
} // namespace file_purpose
