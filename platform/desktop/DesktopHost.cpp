namespace gv {}
