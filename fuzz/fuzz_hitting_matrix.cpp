// Hitting matrices: a list of rows read into a fresh table by the delivery
// catalogue of the run (made once from the packaged documents).
#include "FuzzSupport.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    static HittingMatrix* matrix = new HittingMatrix();
    if (eng::Array* rows = convertJsonStringToArray(fuzz::text(data, size))) {
        eng::Dictionary* table = eng::Dictionary::create();
        matrix->initializeBallDataDictionary(rows, table);
    }
    fuzz::endInput();
    return 0;
}
