.pragma library
.import com.veldo.storage 1.0 as Native
.import "qrc:/js/storage.js" as Storage

// Replaces the rows of a list model with every cached object of one resource
// type, in table order. The rows are read and parsed natively and each row's
// script object is only made when first read: building the script objects of
// a large directory is most of its start-up load, and a script reading the
// rows one by one, or one joined text of the whole table, costs far more time
// and memory.
function replaceFromCache(model, resourceType) {
    // Opened here first, so that a new or older database is created or
    // brought to the current layout before it is read.
    Storage.getDatabase();
    Native.CacheTableReader.replaceModelRows(model, Storage.DATABASE_NAME, resourceType);
}
