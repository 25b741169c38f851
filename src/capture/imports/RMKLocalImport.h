#pragma once

#include "capture/RMKMemObject.h"
#include "capture/imports/RMKMediaImport.h"

inline const QString RMKLocalImportErrorDomain = QStringLiteral("RMKLocalImportErrorDomain");

/// A picture file under one of the sessions' search paths. Whenever what it stands for changes it reads the file
/// again and gives the picture, or an error, to its delegate, on the calling thread.
class RMKLocalImport : public RMKMediaImport {
public:
    enum class TriggleType { Preview, CroppedPreview, Save };

    RMKLocalImport();

    const QString& relativePath() const { return relativePath_; }
    void setRelativePath(const QString& path);
    TriggleType triggleType() const { return triggleType_; }
    void setTriggleType(TriggleType type);
    /// The box that previews are fitted into.
    QSizeF previewMaxSize() const { return previewMaxSize_; }
    void setPreviewMaxSize(QSizeF size);
    void setCropRect(const QRectF& rect) override;

    /// These two take effect with the next action.
    void setSaveScale(float scale) { saveScale_ = scale; }
    /// Loads the picture at half its size.
    void setIsOptimizedForiPhone4S(bool optimized) { isOptimizedForiPhone4S_ = optimized; }

    /// Does nothing without a delegate.
    void triggerAction();

private:
    RMKMemObject loadImageFromRelationPath(const QString& path) const;
    RMKMemObject fittedForPreview(const RMKMemObject& picture) const;
    RMKMemObject prepared(const RMKMemObject& original) const;

    QString relativePath_;
    QSizeF previewMaxSize_;
    float saveScale_ = 1;
    bool isOptimizedForiPhone4S_ = false;
    TriggleType triggleType_ = TriggleType::Preview;
};
