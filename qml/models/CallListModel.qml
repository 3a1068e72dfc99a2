import com.veldo.jsonmodel 1.0

// The live calls, one per call reference of the CTI service.
JsonListModel {
    idAttribute: "callref"
}
