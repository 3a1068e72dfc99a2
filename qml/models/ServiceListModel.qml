import com.veldo.jsonmodel 1.0

JsonListModel {
    idAttribute: "uid"
}
