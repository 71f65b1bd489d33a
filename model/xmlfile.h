// TXmlFile holds one XML document in memory as a DOM tree and offers a small,
// strict vocabulary for building, loading, saving and walking it. Every
// structural problem is thrown as a TXmlFileException whose message starts
// with "ERR:"; each read declares whether the thing read is optional, so a
// format reader is a plain sequence of calls without checks of its own.
#ifndef PLOTBOARD_XMLFILE_H
#define PLOTBOARD_XMLFILE_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>

// Thrown and caught by value: the complete error text and its code, 0 for a
// file that cannot be opened, 1 for every other failure.
class TXmlFileException
{
public:
    TXmlFileException(const QString& message, int code);

    QString d_message;
    int d_code;
};

class TXmlFile
{
public:
    TXmlFile();

    void New_Document(const QString& root_name, int file_version);
    void New_Document(const QString& document_type, const QString& root_name, int file_version);
    void Load_Data(const QByteArray& data, const QString& identification, int* file_version, bool namespace_processing);
    void Load_File(const QString& identification, int* file_version, bool namespace_processing);
    void Save_Data(QByteArray& data, bool compact) const;
    void Save_File(bool compact) const;

    QDomElement Get_Child(const QDomElement& parent, const QString& name, bool optional) const;
    QDomElement Get_Child(const QDomNode& parent, const QString& name, bool optional) const;
    QDomElement Get_Next_Sibling(const QDomElement& current, const QString& name, bool optional) const;
    QDomNode Get_First_Node(const QDomElement& parent, bool optional) const;
    QDomNode Get_First_Node(const QDomNode& parent, bool optional) const;
    QDomNode Get_Next_Node(const QDomNode& current, bool optional) const;
    QString Read_Text(const QDomElement& node, bool optional) const;
    QString Read_Text(const QDomNode& node, bool optional) const;
    QString Read_Attribute(const QDomElement& node, const QString& name, bool optional) const;
    QString Read_Attribute(const QDomNode& node, const QString& name, bool optional) const;

    QDomElement Create_Node(const QDomNode& parent, const QString& name);
    void Write_Text(const QDomElement& node, const QString& text);
    void Write_Integer(const QDomElement& node, int value);
    void Write_Double(const QDomElement& node, const double& value, int precision);
    void Write_Attribute(const QDomElement& node, const QString& name, const QString& value);
    void Write_Attribute(const QDomElement& node, const QString& name, const double& value, int precision);
    void Write_Attribute(const QDomElement& node, const QString& name, int value);

    QDomDocument d_document;
    QDomElement d_root;
    QString d_xml_file_name;
    QString d_identification;
    QString d_document_type;

private:
    void Append_Root(const QString& root_name, int file_version);
    void Load_Bytes(const QByteArray& data, const char* source, const QString& identification, int* file_version,
                    bool namespace_processing);
    void Check_Root(const QString& identification, int* file_version);
    QByteArray Compact_Bytes() const;
};

#endif
