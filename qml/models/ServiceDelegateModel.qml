import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../singletons"
import "../js/service_view.js" as ServiceView

// The account's lines as every list of lines shows them: narrowed by category,
// feature and sub-resource ("*" accepts all), ordered by category then number.
// Criteria written directly take effect at the next reFilter(); the update
// functions apply them at once.
Collection {
    id: serviceDelegateModel

    property string category: "*"
    property string feature: "*"
    property string subResource: "*"

    function lessThan(a, b) {
        return ServiceView.lessThan(a, b);
    }
    function filterCallback(item, index) {
        return ServiceView.accepts({
                                       "category": category,
                                       "feature": feature,
                                       "subResource": subResource
                                   }, item);
    }
    function updateCategory(value) {
        category = value;
        reFilter();
    }
    function updateSubResource(value) {
        subResource = value;
        reFilter();
    }
    function updateFeature(value) {
        feature = value;
        reFilter();
    }

    model: Veldo.services
    comparator: lessThan
    filter: filterCallback
    descendingSort: false
}
