#pragma once

#include <QString>

// A snapshot is the property list from which a photo is rendered, perhaps by a later run of the program.
inline const QString kRMKMediaSessionSessionInfoForAsyncSave = QStringLiteral("RMKMediaSessionSessionInfoForAsyncSave");
inline const QString kRMKMediaSessionImportsInfoForAsyncSave = QStringLiteral("RMKMediaSessionImportsInfoForAsyncSave");
inline const QString kRMKMediaSessionEditorInfoForAsyncSave = QStringLiteral("RMKMediaSessionEditorInfoForAsyncSave");
inline const QString kRMKMediaSessionOutputsInfoForAsyncSave = QStringLiteral("RMKMediaSessionOutputsInfoForAsyncSave");

// In the dictionary of each import.
inline const QString kRMKMediaImportRelationPathKey = QStringLiteral("RMKMediaImport_RelationPath");
inline const QString kRMKMediaImportCropRectKey = QStringLiteral("RMKMediaImport_CropRect");
inline const QString kRMKMediaImportEffectInfoKey = QStringLiteral("RMKMediaImport_EffectInfo");
inline const QString kRMKMediaImportRotationKey = QStringLiteral("RMKMediaImport_Rotation");
inline const QString kRMKMediaImportPositionKey = QStringLiteral("RMKMediaImport_Position");
inline const QString kRMKMediaImportCanvasScaleXKey = QStringLiteral("RMKMediaImport_CanvasScaleX");
inline const QString kRMKMediaImportCanvasScaleYKey = QStringLiteral("RMKMediaImport_CanvasScaleY");
inline const QString kRMKMediaImportContentScaleXKey = QStringLiteral("RMKMediaImport_ContentScaleX");
inline const QString kRMKMediaImportContentScaleYKey = QStringLiteral("RMKMediaImport_ContentScaleY");
inline const QString kRMKMediaImportRadiusRatioKey = QStringLiteral("RMKMediaImport_RadiusRatio");
inline const QString kRMKMediaImportDirectionKey = QStringLiteral("RMKMediaImport_Direction");
inline const QString kRMKMediaImportFlipXKey = QStringLiteral("RMKMediaImport_FlipX");
inline const QString kRMKMediaImportFlipYKey = QStringLiteral("RMKMediaImport_FlipY");
inline const QString kRMKMediaImportScalarKey = QStringLiteral("RMKMediaImport_Scalar");
inline const QString kRMKMediaImportCenterLocationKey = QStringLiteral("RMKMediaImport_CenterLocation");
inline const QString kRMKMediaImportIsColorLockedKey = QStringLiteral("RMKMediaImport_IsColorLocked");
inline const QString kRMKMediaImportDecolorPositionKey = QStringLiteral("RMKMediaImport_DecolorPosition");
inline const QString kRMKMediaImportDecolorSelectedKey = QStringLiteral("RMKMediaImport_DecolorSelected");
inline const QString kRMKMediaImportTiltshiftTypeKey = QStringLiteral("RMKMediaImport_TiltshiftType");
inline const QString kRMKMediaImportTiltshiftPositionKey = QStringLiteral("RMKMediaImport_TiltshiftPosition");
inline const QString kRMKMediaImportTiltshiftRadiusKey = QStringLiteral("RMKMediaImport_TiltshiftRadius");
inline const QString kRMKMediaImportTiltshiftRollAngleKey = QStringLiteral("RMKMediaImport_TiltshiftRollAngle");
inline const QString kRMKMediaImportXYFlipForEffectKit = QStringLiteral("RMKMediaImportXYFlipForEffectKit");

// In the editor's.
inline const QString kRMKMediaPhotoEditorOrientationKey = QStringLiteral("RMKMediaPhotoEditor_Orientation");
inline const QString kRMKMediaPhotoEditorDateCreatedKey = QStringLiteral("RMKMediaPhotoEditor_DateCreated");

// In the output's.
inline const QString kRMKMediaPhotoFileOutputFilePathKey = QStringLiteral("RMKMediaPhotoFileOutput_FilePath");
inline const QString kRMKMediaPhotoFileOutputQualityTypeKey = QStringLiteral("RMKMediaPhotoFileOutput_QualityType");
inline const QString kRMKMediaPhotoFileOutputSizeKey = QStringLiteral("RMKMediaPhotoFileOutput_Size");
inline const QString kRMKMediaPhotoFileOutputScaleKey = QStringLiteral("RMKMediaPhotoFileOutput_Scale");
inline const QString kRMKMediaPhotoFileOutputOrientationKey = QStringLiteral("RMKMediaPhotoFileOutput_Orientation");
inline const QString kRMKMediaPhotoFileOutputLatitudeKey = QStringLiteral("RMKMediaPhotoFileOutput_Latitude");
inline const QString kRMKMediaPhotoFileOutputLongitudeKey = QStringLiteral("RMKMediaPhotoFileOutput_Longitude");
inline const QString kRMKMediaPhotoFileOutputEXIFKey = QStringLiteral("RMKMediaPhotoFileOutput_EXIF");
inline const QString kRMKMediaPhotoFileOutputTIFFKey = QStringLiteral("RMKMediaPhotoFileOutput_TIFF");
inline const QString kRMKMediaPhotoFileOutputTIFFMAKEKey = QStringLiteral("RMKMediaPhotoFileOutput_TIFFMAKE");
