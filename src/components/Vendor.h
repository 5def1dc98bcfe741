#pragma once

#include <QImage>

namespace kq {

/// Who supplies and supports the installation: the section [Fornecedor] of its settings, with the keys Nome, Telefone,
/// Cidade, Email, Site, Logotipo and Rodape. What is not set there has an invented default.
struct Vendor {
    QString name;
    QString telephone;
    QString town;
    QString mail;
    QString site;
    /// A picture file; a relative name is looked for beside the program.
    QString logoFile;
    /// What the status bar says while the focused control has no hint.
    QString idleHint;

    static Vendor current();

    /// The picture in `logoFile`, or else a plain emblem of that size.
    QImage logo(QSize size) const;
};

} // namespace kq
