/*
 * Reads a JSON document whose root must be an object and logs why when that fails.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/KitTableDocument.h"

#include "KX-Common/Json/KXDocumentReader.h"
#include "engine/Log.h"

eng::Dictionary* KitTableDocument::read(const std::string& fileName) {
    std::string parseErrors;
    eng::Ref* tree = KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
                         .ifUnreadable(KX_DOCUMENT_LOG("failed to read file: %s"))
                         .ifNullRoot(KX_DOCUMENT_ASSERT("ptrToJSONRoot != NULL"))
                         .keepErrors(&parseErrors)
                         .readFile(fileName);
    // Only a parse failure leaves text in parseErrors, so this line stays quiet when the reader
    // has already reported an unreadable file.
    if (!tree && !parseErrors.empty()) eng::log("failed to parse json file: %s", fileName.c_str());
    return static_cast<eng::Dictionary*>(tree);
}
